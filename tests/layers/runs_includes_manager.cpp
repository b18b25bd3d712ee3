// The runs must not see a front end.
#include "manager/manager_window.h"
