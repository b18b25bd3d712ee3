#pragma once

class QApplication;

// The tool from start to exit: what main does.
int run_application(int argc, char** argv);

// The style and names the tool gives its application object.
void prepare_application(QApplication& application);
