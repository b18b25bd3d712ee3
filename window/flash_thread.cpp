/*
 * Reports full progress and then verdict 1 from the worker thread.
 */
#include "window/flash_thread.h"

FlashThread::FlashThread(QObject* parent) : QThread(parent) {}

void FlashThread::canceled()
{
    cancel_requested_ = 1;
}

void FlashThread::run()
{
    emit set_progress(100, 100);
    emit error(1);
}
