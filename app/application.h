#pragma once

// The tool from start to exit: what main does.
int run_application(int argc, char** argv);
