// The simulated reader sees none of the programs in its subfolders.
#include "sim/fuse/reader_service.h"
