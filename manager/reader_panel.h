// The reader: none yet, busy with another run, or found, with what the
// detection run learned of it.
#pragma once

#include "manager/info_form.h"
#include "manager/reader_state.h"

namespace orvik::manager {

class ReaderPanel : public InfoForm {
    Q_OBJECT

public:
    explicit ReaderPanel(QWidget* parent = nullptr);

    void setState(const ReaderState& state);

    enum Row { Label, Firmware, Serial, Board };
};

}  // namespace orvik::manager
