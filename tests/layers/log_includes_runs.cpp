// The log entries sit below the runs.
#include "runs/flash_run.h"
