/*
 * Starts the application and returns its result as the exit status.
 */
#include "window/application.h"

int main(int argc, char** argv)
{
    return run_application(argc, argv);
}
