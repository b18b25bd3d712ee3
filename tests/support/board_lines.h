// The line the window's log shows for each board model, in the order of the
// board table, as the tool has always shown them: the model in bold and green.
#pragma once

#include <QStringList>

namespace orvik::test {

inline const QStringList kBoardLines = {
    "PCB TYPE is:<strong><span style=\"color: #00ff00;\">Varnel V2</span></strong>",
    "PCB TYPE is:<strong><span style=\"color: #00ff00;\">Kesto V2</span></strong>",
    "PCB TYPE is:<strong><span style=\"color: #00ff00;\">Ludra V2</span></strong>",
    "PCB TYPE is:<strong><span style=\"color: #00ff00;\">Pimsa V2</span></strong>",
    "PCB TYPE is:<strong><span style=\"color: #00ff00;\">Rondix V2</span></strong>",
};

}  // namespace orvik::test
