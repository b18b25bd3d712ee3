// The runs take QtCore only, never the widgets.
#include <QWidget>
