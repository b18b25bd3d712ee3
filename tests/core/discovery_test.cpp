// Both searches over drive tables of removable, fixed and reader drives.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

#include "device/discovery.h"
#include "tests/core/sim_fixture.h"

namespace orvik::test {
namespace {

using device::device_context;
using device::find_device;
using device::open_device;
using platform::DriveType;

// Runs the two drive searches over simulated drive tables and checks which drive each takes and
// what it leaves in the shared device context. find_device tests labels and identities and fills
// device_root and device_name; open_device scans letters or takes a given one and fills
// device_letter, identity_string and volume_label. The two sets of fields are separate, so a test
// can run one search after the other and check both. Printed identities go to a temporary file,
// and two tests also listen through the discovery observer.
class DiscoveryTest : public SimFixture {
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        diagnostics_ = std::tmpfile();
        device::set_diagnostic_stream(diagnostics_);
    }
    void TearDown() override
    {
        // The stream is taken back before the file is closed, so that no later search prints to a
        // closed file.
        device::set_diagnostic_stream(nullptr);
        std::fclose(diagnostics_);
        SimFixture::TearDown();
    }

    std::string diagnostics() const
    {
        // The flush brings pending output into the file before it is read back from the start.
        // Reading to the end leaves the position there, so a second call gives the whole text
        // again.
        std::fflush(diagnostics_);
        std::rewind(diagnostics_);
        std::string text;
        for (int c; (c = std::fgetc(diagnostics_)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

    // A removable drive that is not a reader but holds an "O-DRIVER.DMP".
    void attach_identity(char letter, const std::string& label, const std::string& identity)
    {
        attach_plain(letter, DriveType::Removable, label, {{"O-DRIVER.DMP", driver_file(identity)}});
    }

    // Returned as std::string so that EXPECT_EQ compares the characters and not pointers.
    static std::string name() { return device_context().device_name; }
    static std::string identity() { return device_context().identity_string; }

    std::FILE* diagnostics_ = nullptr;
};

TEST_F(DiscoveryTest, EachSearchTakesTheLowestLetterInItsRange)
{
    // F is attached before E, and D has a matching label and identity but is a fixed drive. E must
    // win by letter and type, not by order of attachment.
    attach_identity('F', "NGP-F", "NGP reader F");
    attach_identity('E', "NGP-E", "NGP reader E");
    attach_plain('D', DriveType::Fixed, "NGP-D", {{"O-DRIVER.DMP", driver_file("NGP fixed")}});

    EXPECT_TRUE(find_device("NGP"));
    EXPECT_STREQ(device_context().device_root, "E:");
    EXPECT_EQ(name(), "NGP reader E");
    // Letter 0 asks for a scan, and a null tag accepts an identity whatever it begins with.
    EXPECT_EQ(open_device(0, nullptr), 1);
    EXPECT_EQ(device_context().device_letter, 'E');
    EXPECT_EQ(identity(), "NGP reader E");
    EXPECT_STREQ(device_context().volume_label, "NGP-E");
}

TEST_F(DiscoveryTest, DrivesAToCAreFoundOnlyByTheLabelSearch)
{
    attach_identity('C', "NGP-C", "NGP on C");
    EXPECT_TRUE(find_device("NGP"));
    EXPECT_STREQ(device_context().device_root, "C:");
    // The scan covers letters from D upward, so the drive just found by its label is not seen
    // here.
    EXPECT_EQ(open_device(0, nullptr), 0);
    for (const sim::Call& call : calls_of(sim::Operation::DriveType))
        EXPECT_EQ(call.path, "C:") << "only the label search looks at C";
}

TEST_F(DiscoveryTest, LabelAndIdentityTagsAreTestedSeparately)
{
    struct Case {
        const char* label;
        const char* identity;
        bool found;
    };
    // Label and identity must each begin with the tag or with GEN, in exact case. GEN-LABEL with
    // NGP v1 passes, while NG is too short, ngp has the wrong case and XNGP has the tag in the
    // wrong place.
    const Case cases[] = {
        {"NGP", "NGP", true},     {"GEN-LABEL", "NGP v1", true}, {"NGPREADER", "GEN v1", true},
        {"NG", "NGP v1", false},  {"ngp", "NGP v1", false},      {"NGP", "ngp", false},
        {"", "NGP v1", false},    {"NGP", "", false},            {"XNGP", "NGP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "label '" << c.label << "' identity '" << c.identity << "'");
        // Clears what the previous case left in the context; attaching to E again then replaces
        // its drive.
        device_context() = device::DeviceContext{};
        attach_identity('E', c.label, c.identity);
        EXPECT_EQ(find_device("NGP"), c.found);
    }
}

TEST_F(DiscoveryTest, TheLetterScanTakesAnyReadableIdentityWithoutATag)
{
    attach_plain('D', DriveType::Removable, "EMPTY");
    attach_identity('E', "STICK", "XYZ not a reader");
    EXPECT_EQ(open_device(0, nullptr), 1);
    EXPECT_EQ(device_context().device_letter, 'E');
    EXPECT_EQ(identity(), "XYZ not a reader");
}

TEST_F(DiscoveryTest, TheLetterScanWithATagRejectsGen)
{
    attach_identity('E', "NGP", "GEN v1");
    attach_identity('F', "NGP", "NGP v2");
    // GEN passes in the label search but not here: E is refused for its identity GEN v1, and the
    // scan goes on to F.
    EXPECT_EQ(open_device(0, "NGP"), 1);
    EXPECT_EQ(device_context().device_letter, 'F');
}

TEST_F(DiscoveryTest, AGivenLetterIsExaminedWithoutTheDriveMask)
{
    attach_identity('E', "NGP", "NGP E");
    attach_identity('H', "NGP", "NGP H");
    // A scan would have taken E. The given letter goes straight to H.
    EXPECT_EQ(open_device('H', nullptr), 1);
    EXPECT_EQ(identity(), "NGP H");
    EXPECT_TRUE(calls_of(sim::Operation::LogicalDrives).empty());
    EXPECT_EQ(open_device('B', nullptr), 0);
    // The letter is stored even when the open fails, so device_letter alone does not tell that a
    // drive was found.
    EXPECT_EQ(device_context().device_letter, 'B');
}

TEST_F(DiscoveryTest, SixteenCharacterIdentitiesAreTakenWhole)
{
    attach_identity('E', "NGP", "NGP0123456789ABCDEF-and-more");
    EXPECT_TRUE(find_device("NGP"));
    // Sixteen characters are kept: NGP, the ten digits and ABC.
    EXPECT_EQ(name(), "NGP0123456789ABC");
    EXPECT_EQ(open_device(0, nullptr), 1);
    EXPECT_EQ(identity(), "NGP0123456789ABC");
    // Two searches ran but one line is printed: find_device prints the identity, open_device does
    // not.
    EXPECT_EQ(diagnostics(), "FW:NGP0123456789ABC\n");
}

TEST_F(DiscoveryTest, EveryExaminedIdentityIsPrinted)
{
    attach_identity('E', "NGP", "XYZ wrong tag");
    attach_identity('F', "NGP", "NGP right");
    EXPECT_TRUE(find_device("NGP"));
    // The identity is printed before its tag is tested, so the refused drive E appears too.
    EXPECT_EQ(diagnostics(), "FW:XYZ wrong tag\nFW:NGP right\n");
}

TEST_F(DiscoveryTest, ReadPatternsOfTheTwoSearches)
{
    attach_identity('E', "NGP", "NGP v1");
    ASSERT_TRUE(find_device("NGP"));
    auto reads = calls_of(sim::Operation::Read);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].path, "E:\\O-DRIVER.DMP");
    EXPECT_EQ(reads[0].offset, 0x8000u);
    EXPECT_EQ(reads[0].size, 1024u);

    // Without this the log would still hold the first search's read, and the count of 1 below
    // would fail.
    sim.clear_calls();
    ASSERT_EQ(open_device(0, nullptr), 1);
    reads = calls_of(sim::Operation::Read);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].path, "E:\\O-DRIVER.DMP");
    EXPECT_EQ(reads[0].offset, 0x8000u);
    // The file and offset are the same, but this search asks for 2048 bytes where the label search
    // asks for 1024.
    EXPECT_EQ(reads[0].size, 2048u);
}

TEST_F(DiscoveryTest, AnIdentityThatYieldsNoBytesIsPassedOverAfterAnEarlierSuccess)
{
    attach_identity('E', "NGP", "NGP first");
    ASSERT_TRUE(find_device("NGP"));
    // The same drive now serves an identity file with nothing at 0x8000.
    attach_plain('E', DriveType::Removable, "NGP", {{"O-DRIVER.DMP", std::vector<unsigned char>(0x8000)}});
    // A read that brings no bytes counts as no identity; the one read by the first search must not
    // be tested again in its place.
    EXPECT_FALSE(find_device("NGP"));
    EXPECT_EQ(name(), "NGP first") << "device_name keeps the last device found";
    EXPECT_STREQ(device_context().device_root, "E:") << "the last drive examined";
}

TEST_F(DiscoveryTest, AFailedSearchLeavesTheRootAtTheLastDriveExamined)
{
    attach_identity('E', "NGP", "NGP v1");
    ASSERT_TRUE(find_device("NGP"));
    sim.detach('E');
    attach_plain('K', DriveType::Fixed);
    EXPECT_FALSE(find_device("NGP"));
    // The root is written before the drive type is tested, so the fixed drive K leaves its letter
    // here while device_name still comes from E. Callers must go by the search's result, not by
    // the root.
    EXPECT_STREQ(device_context().device_root, "K:");
    EXPECT_EQ(name(), "NGP v1");
}

TEST_F(DiscoveryTest, ALabelThatCannotBeReadKeepsTheLetterSidesOldLabel)
{
    attach_identity('E', "OLDLABEL", "NGP v1");
    ASSERT_EQ(open_device(0, nullptr), 1);
    sim::SimDrive drive;
    drive.label = "NEWLABEL";
    drive.label_fails = true;
    drive.files = {{"O-DRIVER.DMP", driver_file("NGP v2")}};
    sim.attach('E', drive);
    ASSERT_EQ(open_device(0, nullptr), 1);
    // A failed label read does not fail the letter scan. The identity is new while the label is
    // from the earlier open, so the two fields can disagree.
    EXPECT_STREQ(device_context().volume_label, "OLDLABEL");
    EXPECT_EQ(identity(), "NGP v2");
    // The label search sees no label at all, so the drive fails its label test.
    EXPECT_FALSE(find_device("NGP"));
}

TEST_F(DiscoveryTest, AnObserverHearsWhyEachDriveWasPassedOver)
{
    using device::DriveVerdict;
    attach_plain('C', DriveType::Fixed, "NGP");
    attach_plain('D', DriveType::Removable, "USBSTICK");
    attach_plain('E', DriveType::Removable, "NGP-NOFILE");
    attach_identity('F', "NGP-OTHER", "XYZ identity");
    attach_identity('G', "NGP-READER", "NGP identity");
    std::vector<std::pair<char, DriveVerdict>> heard;
    device::set_discovery_observer(
        [&heard](char letter, DriveVerdict verdict, const platform::Error&) { heard.emplace_back(letter, verdict); });

    EXPECT_TRUE(find_device("NGP"));
    // Each drive gets one verdict, in letter order, from the first test it fails: type, label,
    // identity file, then identity tag. C has a matching label and is still refused for its type.
    const std::vector<std::pair<char, DriveVerdict>> label_search = {{'C', DriveVerdict::NotRemovable},
                                                                     {'D', DriveVerdict::LabelWithoutTag},
                                                                     {'E', DriveVerdict::NoIdentity},
                                                                     {'F', DriveVerdict::IdentityWithoutTag},
                                                                     {'G', DriveVerdict::Accepted}};
    EXPECT_EQ(heard, label_search);

    heard.clear();
    EXPECT_EQ(open_device(0, "NGP"), 1);
    // The scan starts at D and does not test labels, so USBSTICK now fails for its missing file
    // instead of its label.
    const std::vector<std::pair<char, DriveVerdict>> letter_scan = {{'D', DriveVerdict::NoIdentity},
                                                                    {'E', DriveVerdict::NoIdentity},
                                                                    {'F', DriveVerdict::IdentityWithoutTag},
                                                                    {'G', DriveVerdict::Accepted}};
    EXPECT_EQ(heard, letter_scan);
    // The observer holds a reference to heard, which ends with this test, so it must be removed
    // here.
    device::set_discovery_observer(nullptr);
}

TEST_F(DiscoveryTest, TheObserverHearsTheSystemsReason)
{
    using device::DriveVerdict;
    attach_plain('D', DriveType::Removable, "NGP-EMPTY");
    attach_identity('E', "NGP-BROKEN", "NGP broken");
    sim.inject({sim::Fault::Kind::ReadFails, 'E', "O-DRIVER.DMP"});
    sim::SimDrive unreadable;
    unreadable.label = "NGP";
    unreadable.label_fails = true;
    sim.attach('F', unreadable);
    attach_identity('G', "NGP-READER", "NGP identity");
    std::vector<std::tuple<char, DriveVerdict, std::string>> heard;
    device::set_discovery_observer([&heard](char letter, DriveVerdict verdict, const platform::Error& reason) {
        heard.emplace_back(letter, verdict, reason.text());
    });

    EXPECT_TRUE(find_device("NGP"));
    // File failures carry the file's name. The label failure on F has the system's text alone, and
    // the accepted drive has an empty reason.
    const std::vector<std::tuple<char, DriveVerdict, std::string>> expected = {
        {'D', DriveVerdict::NoIdentity, std::string("O-DRIVER.DMP: ") + std::strerror(ENOENT)},
        {'E', DriveVerdict::NoIdentity, std::string("O-DRIVER.DMP: ") + std::strerror(EIO)},
        {'F', DriveVerdict::LabelWithoutTag, std::strerror(EIO)},
        {'G', DriveVerdict::Accepted, ""}};
    EXPECT_EQ(heard, expected);
    device::set_discovery_observer(nullptr);
}

TEST_F(DiscoveryTest, NoDrivesAtAll)
{
    EXPECT_FALSE(find_device("NGP"));
    // The root reads A: even with no drives, so it is no sign that a drive exists.
    EXPECT_STREQ(device_context().device_root, "A:");
    EXPECT_EQ(open_device(0, nullptr), 0);
    EXPECT_EQ(diagnostics(), "");
}

}  // namespace
}  // namespace orvik::test
