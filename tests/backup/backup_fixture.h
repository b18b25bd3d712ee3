// Cartridges to back up, lists of known images that name them, and a
// simulated reader on drive E with a folder of its own for the images.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "backup/known_image.h"
#include "sim/cartridge_model.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {

// A cartridge image: a header naming the game (a program, as the console and
// flash's check see it), then bytes that differ from unit to unit.
std::vector<unsigned char> cartridge_image(std::size_t size, std::uint16_t game_number = 0x1234,
                                           unsigned char system = 0x10, const std::string& title = "BACKUP TEST");

// The entry a list of known images has for image, with every hash (from
// Qt's own implementations, not the tool's).
backup::KnownImage known_image(const std::vector<unsigned char>& image, const std::string& name,
                               const std::string& source = "fixture");

// images as a list in the format of the built-in one (the SHA-1 its only
// hash but the CRC-32), for --known-list.
QByteArray known_list_text(const std::vector<backup::KnownImage>& images);

class BackupFixture : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    std::shared_ptr<sim::ReaderModel> insert(sim::CartridgeModel cartridge, std::vector<sim::BitFlip> flips = {})
    {
        sim::ReaderConfig config;
        config.cartridge = std::move(cartridge);
        config.bit_flips = std::move(flips);
        return attach_reader('E', config);
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // Everything in the folder, hidden files and temporaries included.
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray bytes(const std::vector<unsigned char>& image)
    {
        return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    }

    QTemporaryDir folder;
};

}  // namespace orvik::test
