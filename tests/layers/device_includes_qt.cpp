// The device link has no Qt.
#include <QString>
