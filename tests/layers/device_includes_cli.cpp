// The device link must not see a front end.
#include "cli/options.h"
