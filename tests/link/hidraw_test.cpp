// The hidraw code that needs no hardware: report descriptors, node order,
// path rules, the report framing over a stand-in descriptor, and the worker
// over that framing.
#include "debug_output.h"
#include "device_path.h"
#include "hidraw_device.h"
#include "hidraw_link.h"
#include "pager_programmer.h"
#include "report_descriptor.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace kestrix {
namespace {

using Bytes = std::vector<uint8_t>;

// A vendor-defined device with 8-byte input and output reports and no report
// ids: the programmer's descriptor.
const Bytes kProgrammerDescriptor = {
    0x06, 0x00, 0xFF,  // usage page (vendor)
    0x09, 0x01,        // usage
    0xA1, 0x01,        // collection (application)
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x08,        //   report count 8
    0x09, 0x01, 0x81, 0x02,  // input
    0x09, 0x01, 0x91, 0x02,  // output
    0xC0,              // end collection
};

struct DescriptorCase {
    const char* name;
    Bytes descriptor;
    std::optional<ReportLengths> expected;
};

void PrintTo(const DescriptorCase& c, std::ostream* os)
{
    *os << c.name;
}

class DescriptorTest : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(DescriptorTest, LengthsCountDataBytesPlusTheIdByte)
{
    const auto& c = GetParam();
    const auto lengths = parseReportDescriptor(c.descriptor);
    ASSERT_EQ(lengths.has_value(), c.expected.has_value());
    if (lengths) {
        EXPECT_EQ(lengths->input, c.expected->input);
        EXPECT_EQ(lengths->output, c.expected->output);
        EXPECT_EQ(lengths->numbered, c.expected->numbered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, DescriptorTest,
    ::testing::Values(
        DescriptorCase{"Programmer", kProgrammerDescriptor, ReportLengths{9, 9, false}},
        DescriptorCase{"Empty", {}, ReportLengths{0, 0, false}},
        // Report 1: 4 input bytes; report 2: 16 input bits + 14 bytes; output only in report 1.
        DescriptorCase{"NumberedLongestReportCounts",
                       {0x85, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x95, 0x02, 0x91, 0x02,
                        0x85, 0x02, 0x75, 0x01, 0x95, 0x10, 0x81, 0x02, 0x75, 0x08, 0x95, 0x0E, 0x81, 0x02},
                       ReportLengths{17, 3, true}},
        // 12 bits round up to 2 bytes.
        DescriptorCase{"BitsRoundUp", {0x75, 0x01, 0x95, 0x0C, 0x81, 0x02}, ReportLengths{3, 0, false}},
        // Push keeps size 8 x 2; the pushed 4-byte count is discarded by pop.
        DescriptorCase{"PushPop",
                       {0x75, 0x08, 0x95, 0x02, 0xA4, 0x95, 0x04, 0x81, 0x02, 0xB4, 0x91, 0x02},
                       ReportLengths{5, 3, false}},
        DescriptorCase{"FeatureReportsDoNotCount", {0x75, 0x08, 0x95, 0x20, 0xB1, 0x02}, ReportLengths{0, 0, false}},
        DescriptorCase{"LongItemSkipped", {0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02},
                       ReportLengths{2, 0, false}},
        DescriptorCase{"TruncatedItem", {0x75, 0x08, 0x96, 0x01}, std::nullopt},
        DescriptorCase{"TruncatedLongItem", {0xFE, 0x05, 0x10, 0x01}, std::nullopt},
        DescriptorCase{"PopWithoutPush", {0xB4}, std::nullopt},
        DescriptorCase{"AbsurdSize", {0x77, 0xFF, 0xFF, 0xFF, 0x7F, 0x97, 0xFF, 0xFF, 0xFF, 0x7F, 0x81, 0x02},
                       std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("kestrix-hidraw-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(TempFolder, DiscoveryListsTheClassFolderInNumericOrderAnewOnEveryCall)
{
    const auto classDir = folder_ / "class";
    const auto devDir = folder_ / "dev";
    std::filesystem::create_directories(classDir);
    const auto paths = [&](std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* name : names)
            out.push_back((devDir / name).string());
        return out;
    };

    // Nothing listed: a missing or empty folder, or one without hidraw nodes.
    EXPECT_TRUE(hidrawDevicePaths(folder_ / "missing", devDir).empty());
    EXPECT_TRUE(hidrawDevicePaths(classDir, devDir).empty());
    for (const char* name : {"hidrawx", "hidraw", "other1", "hidraw-1", "hidraw 2"})
        std::filesystem::create_directory(classDir / name);
    EXPECT_TRUE(hidrawDevicePaths(classDir, devDir).empty());

    for (const char* name : {"hidraw10", "hidraw9", "hidraw2", "hidraw0"})
        std::filesystem::create_directory(classDir / name);
    EXPECT_EQ(hidrawDevicePaths(classDir, devDir), paths({"hidraw0", "hidraw2", "hidraw9", "hidraw10"}));

    // A node that comes or goes between two calls is seen by the next one.
    std::filesystem::create_directory(classDir / "hidraw1");
    std::filesystem::remove(classDir / "hidraw9");
    const auto listed = hidrawDevicePaths(classDir, devDir);
    EXPECT_EQ(listed, paths({"hidraw0", "hidraw1", "hidraw2", "hidraw10"}));

    // Made-up nodes are no hidraw devices: no match, the record untouched.
    ProgrammerPathRecord record;
    std::memset(record.path, 'x', sizeof record.path);
    for (uint32_t n = 0; n <= listed.size(); ++n)
        EXPECT_FALSE(findPagerProgrammer(listed, n, kProgrammerVendorId, kProgrammerProductId, record)) << n;
    EXPECT_EQ(std::string(record.path, KESTRIX_PATH_LENGTH), std::string(KESTRIX_PATH_LENGTH, 'x'));
}

TEST_F(TempFolder, CharDeviceCountsAsHidrawByItsSubsystem)
{
    const dev_t device = makedev(240, 3);
    const auto node = folder_ / "dev" / "char" / "240:3";
    std::filesystem::create_directories(node);
    std::filesystem::create_directories(folder_ / "class" / "hidraw");
    std::filesystem::create_directory_symlink("../../../class/hidraw", node / "subsystem");
    EXPECT_TRUE(isHidrawCharDevice(device, folder_));

    const auto other = folder_ / "dev" / "char" / "240:4";
    std::filesystem::create_directories(other);
    std::filesystem::create_directories(folder_ / "class" / "tty");
    std::filesystem::create_directory_symlink("../../../class/tty", other / "subsystem");
    EXPECT_FALSE(isHidrawCharDevice(makedev(240, 4), folder_));
    EXPECT_FALSE(isHidrawCharDevice(makedev(240, 5), folder_));
}

TEST_F(TempFolder, OnlyHidrawCharacterDevicesAreOpened)
{
    const auto file = folder_ / "regular";
    std::ofstream(file) << "x";
    for (const std::string& path : {std::string("/dev/null"), std::string("/dev/zero"), file.string(),
                                   (folder_ / "missing").string(), folder_.string(), std::string()}) {
        EXPECT_FALSE(openHidrawDevice(path, DeviceLock::shared).valid()) << path;
        EXPECT_FALSE(openHidrawDevice(path, DeviceLock::exclusive).valid()) << path;
        HidrawLink link;
        EXPECT_FALSE(link.open(path)) << path;
    }
}

TEST(DevicePath, RecordPathEndsAtTheFirstNulOrAfter255Characters)
{
    PathBytes bytes{};
    std::memcpy(bytes.data(), "/dev/hidraw3\0/dev/zero", 22);
    EXPECT_EQ(pathFromRecord(bytes), "/dev/hidraw3");

    bytes.fill('a');
    EXPECT_EQ(pathFromRecord(bytes), std::string(KESTRIX_PATH_LENGTH, 'a'));

    bytes.fill('\0');
    EXPECT_EQ(pathFromRecord(bytes), "");
}

TEST(DevicePath, CopiedPathIsCutAt255AndPaddedWithNul)
{
    ProgrammerPathRecord record;
    std::memset(record.path, 'x', sizeof record.path);
    copyPathToRecord("/dev/hidraw7", record);
    EXPECT_STREQ(record.path, "/dev/hidraw7");
    for (size_t i = 12; i < KESTRIX_PATH_LENGTH; ++i)
        ASSERT_EQ(record.path[i], '\0');

    const std::string longPath(300, 'p');
    copyPathToRecord(longPath, record);
    EXPECT_EQ(std::string(record.path, KESTRIX_PATH_LENGTH), longPath.substr(0, KESTRIX_PATH_LENGTH));
}

// A packet socket stands in for the hidraw descriptor: one read or write per
// report, like the device.
class FramingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
        device_ = fds[1];
        link_.adopt(UniqueFd(fds[0]), ReportLengths{9, 9, numbered_});
    }
    void TearDown() override
    {
        if (device_ >= 0)
            ::close(device_);
    }
    void deviceSends(const Bytes& report) { ASSERT_EQ(::send(device_, report.data(), report.size(), 0), ssize_t(report.size())); }
    Bytes deviceReceives()
    {
        Bytes report(64);
        const ssize_t n = ::recv(device_, report.data(), report.size(), MSG_DONTWAIT);
        report.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return report;
    }

    // A report shorter than the input report length is no reply: the read
    // keeps waiting with its buffer untouched, says so in the trace, and
    // takes the next whole report.
    void expectShortReportsAreNoReply(const Bytes& whole)
    {
        std::vector<std::string> trace;
        setDebugHook([&](std::string_view line) { trace.emplace_back(line); });
        std::array<uint8_t, 9> buffer{};
        buffer.fill(0xEE);
        const auto untouched = buffer;
        ASSERT_TRUE(link_.readReport(buffer));
        for (size_t length = 1; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            deviceSends(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
            EXPECT_EQ(link_.finishRead(), ReadOutcome::pending);
            EXPECT_EQ(buffer, untouched);
            ASSERT_EQ(trace.size(), length);
            EXPECT_EQ(trace.back(), "Short input report of " + std::to_string(length) + " bytes instead of " +
                                        std::to_string(whole.size()) + ", still waiting for the reply");
        }
        deviceSends(whole);
        EXPECT_EQ(link_.finishRead(), ReadOutcome::report);
        setDebugHook({});
        EXPECT_EQ(trace.size(), whole.size() - 1) << "a whole report is no news";
        std::array<uint8_t, 9> expected{};
        std::copy(whole.begin(), whole.end(), expected.end() - static_cast<std::ptrdiff_t>(whole.size()));
        EXPECT_EQ(buffer, expected);
    }

    bool numbered_ = false;
    int device_ = -1;
    HidrawLink link_;
};

TEST_F(FramingTest, UnnumberedReportsGainIdZeroInFront)
{
    std::array<uint8_t, 9> buffer{};
    buffer.fill(0xEE);
    ASSERT_TRUE(link_.readReport(buffer));
    EXPECT_EQ(link_.finishRead(), ReadOutcome::pending);
    deviceSends({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(buffer, (std::array<uint8_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FramingTest, WritesGoOutWholeWithTheirIdByte)
{
    const std::array<uint8_t, 9> command{0, 'W', 0, 10, 0, 1, 2, 3, 4};
    ASSERT_TRUE(link_.writeReport(command));
    EXPECT_TRUE(link_.writeResult());
    EXPECT_EQ(deviceReceives(), Bytes(command.begin(), command.end()));
}

TEST_F(FramingTest, ReportsOfAnotherLengthAreRefused)
{
    std::array<uint8_t, 8> shortBuffer{};
    EXPECT_FALSE(link_.readReport(shortBuffer));
    EXPECT_FALSE(link_.writeReport(shortBuffer));
    EXPECT_FALSE(link_.writeResult());
    EXPECT_TRUE(deviceReceives().empty());
    EXPECT_TRUE(link_.readReport(std::span<uint8_t>()));
    EXPECT_TRUE(link_.writeReport(std::span<const uint8_t>()));
}

TEST_F(FramingTest, VanishedDeviceFailsTheRead)
{
    std::array<uint8_t, 9> buffer{};
    ASSERT_TRUE(link_.readReport(buffer));
    ::close(device_);
    device_ = -1;
    EXPECT_EQ(link_.finishRead(), ReadOutcome::failed);
    EXPECT_FALSE(link_.writeReport(buffer));
}

TEST_F(FramingTest, DescriptorWithoutReportDescriptorHasNoLengths)
{
    EXPECT_FALSE(readReportLengths(device_).has_value());
    EXPECT_FALSE(readReportLengths(-1).has_value());
}

TEST_F(FramingTest, ClosedLinkRefusesEverything)
{
    link_.close();
    std::array<uint8_t, 9> buffer{};
    EXPECT_EQ(link_.readDescriptor(), -1);
    EXPECT_FALSE(link_.readReport(buffer));
    EXPECT_FALSE(link_.writeReport(buffer));
    EXPECT_EQ(link_.finishRead(), ReadOutcome::failed);
}

class NumberedFramingTest : public FramingTest {
protected:
    void SetUp() override
    {
        numbered_ = true;
        FramingTest::SetUp();
    }
};

TEST_F(NumberedFramingTest, NumberedReportsArriveWithTheirId)
{
    std::array<uint8_t, 9> buffer{};
    ASSERT_TRUE(link_.readReport(buffer));
    deviceSends({5, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(buffer, (std::array<uint8_t, 9>{5, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FramingTest, ShortUnnumberedReportsAreNoReply)
{
    expectShortReportsAreNoReply({1, 2, 3, 4, 5, 6, 7, 8});
}

TEST_F(NumberedFramingTest, ShortNumberedReportsAreNoReply)
{
    expectShortReportsAreNoReply({5, 1, 2, 3, 4, 5, 6, 7, 8});
}

// ---- The worker over a hidraw link ---------------------------------------------------------

// The link the worker opens next, lent by a test.
std::atomic<HidrawLink*> lentLink{nullptr};

class LentLink final : public HidLink {
public:
    bool open(std::string_view) override
    {
        link_ = lentLink.exchange(nullptr);
        return link_ != nullptr;
    }
    void close() override
    {
        if (link_ != nullptr)
            link_->close();
        link_ = nullptr;
    }
    int readDescriptor() const override { return link_ != nullptr ? link_->readDescriptor() : -1; }
    bool readReport(std::span<uint8_t> buffer) override { return link_ != nullptr && link_->readReport(buffer); }
    ReadOutcome finishRead() override { return link_ != nullptr ? link_->finishRead() : ReadOutcome::failed; }
    bool writeReport(std::span<const uint8_t> buffer) override
    {
        return link_ != nullptr && link_->writeReport(buffer);
    }
    bool writeResult() const override { return link_ != nullptr && link_->writeResult(); }

private:
    HidrawLink* link_ = nullptr;
};

}  // namespace

std::unique_ptr<HidLink> makeHidLink()
{
    return std::make_unique<LentLink>();
}

namespace {

using linktest::Image;
using linktest::pattern;
using linktest::waitFor;
using namespace std::chrono_literals;

// What the stand-in programmer does with the reads of one word address.
struct ShortReply {
    enum class Then { whole, nothing, moreShortOnes };
    uint8_t address = 40;
    size_t length = 6;  // data bytes of the short report, of 8
    int times = 1;      // -1: every read
    Then then = Then::whole;
};

// The worker on a hidraw link whose far end is a stand-in programmer with a
// pager inserted: unnumbered reports of 8 data bytes, answered at once.
class HidrawWorkerTest : public FramingTest {
protected:
    void TearDown() override
    {
        programmer_.reset();
        if (deviceThread_.joinable()) {
            const uint64_t one = 1;
            [[maybe_unused]] const auto n = ::write(stop_.get(), &one, sizeof one);
            deviceThread_.join();
        }
        FramingTest::TearDown();
    }

    void start(const Image& memory, ShortReply fault)
    {
        memory_ = memory;
        fault_ = fault;
        deviceThread_ = std::thread([this] { serveDevice(); });
        lentLink = &link_;
        programmer_ = PagerProgrammer::start(PathBytes{});
        ASSERT_NE(programmer_, nullptr);
        ASSERT_TRUE(waitFor([&] { return programmer_->pagerPresent(); }));
    }

    Image libraryImage()
    {
        Image image{};
        programmer_->withImage([&](std::span<uint8_t, kImageSize> bytes) { std::ranges::copy(bytes, image.begin()); });
        return image;
    }
    void setLibraryImage(const Image& image)
    {
        programmer_->withImage([&](std::span<uint8_t, kImageSize> bytes) { std::ranges::copy(image, bytes.begin()); });
    }
    int readsAtFaultAddress() const { return readsAtFault_.load(); }

    std::unique_ptr<PagerProgrammer> programmer_;

private:
    void send(const Bytes& report) { ::send(device_, report.data(), report.size(), MSG_NOSIGNAL); }

    // Answers every command on the stand-in's end until stopped.
    void serveDevice()
    {
        Bytes flood;  // short reports sent every 20 ms until the next command
        for (;;) {
            pollfd fds[2] = {{stop_.get(), POLLIN, 0}, {device_, POLLIN, 0}};
            if (::poll(fds, 2, flood.empty() ? -1 : 20) < 0 && errno != EINTR)
                return;
            if (fds[0].revents != 0)
                return;
            if (fds[1].revents == 0) {
                if (!flood.empty())
                    send(flood);
                continue;
            }
            std::array<uint8_t, 64> command{};
            const ssize_t n = ::recv(device_, command.data(), command.size(), MSG_DONTWAIT);
            if (n <= 0)
                return;
            flood.clear();
            const uint8_t letter = command[1];
            const uint8_t address = command[3];
            // Report bytes 1-8: unused, unused, address, status, data.
            Bytes reply = {0, 0, address, 1, 0, 0, 0, 0};
            if (letter == 'W')
                std::copy_n(command.begin() + 5, 4, memory_.begin() + 2 * address);
            if (letter == 'R')
                std::copy_n(memory_.begin() + 2 * address, 4, reply.begin() + 4);
            if (letter != 'R' || address != fault_.address) {
                send(reply);
                continue;
            }
            ++readsAtFault_;
            if (fault_.times == 0) {
                send(reply);
                continue;
            }
            if (fault_.times > 0)
                --fault_.times;
            const Bytes shortReply(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(fault_.length));
            send(shortReply);
            if (fault_.then == ShortReply::Then::whole)
                send(reply);
            else if (fault_.then == ShortReply::Then::moreShortOnes)
                flood = shortReply;
        }
    }

    // Owned by the device thread once it runs.
    Image memory_{};
    ShortReply fault_;
    std::atomic<int> readsAtFault_{0};
    UniqueFd stop_{::eventfd(0, EFD_CLOEXEC)};
    std::thread deviceThread_;
};

struct ShortReadCase {
    const char* name;
    ShortReply fault;
    int readsAtFault;  // 2: the transfer stalled and started again
};

void PrintTo(const ShortReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class HidrawWorkerReadTest : public HidrawWorkerTest, public ::testing::WithParamInterface<ShortReadCase> {};

TEST_P(HidrawWorkerReadTest, ReadOverAShortReplyGivesThePagersBytes)
{
    const Image memory = pattern(9);
    start(memory, GetParam().fault);
    ASSERT_TRUE(programmer_->requestRead());
    ASSERT_TRUE(waitFor([&] { return programmer_->takeReadCompletion(); }, 10s));
    EXPECT_EQ(libraryImage(), memory);
    EXPECT_EQ(readsAtFaultAddress(), GetParam().readsAtFault);
}

INSTANTIATE_TEST_SUITE_P(
    ShortReplies, HidrawWorkerReadTest,
    ::testing::Values(ShortReadCase{"ThenTheWholeOne", {40, 6, 1, ShortReply::Then::whole}, 1},
                      ShortReadCase{"OfOneByte", {126, 1, 1, ShortReply::Then::whole}, 1},
                      ShortReadCase{"AndNothingElse", {40, 6, 1, ShortReply::Then::nothing}, 2},
                      ShortReadCase{"AndMoreShortOnes", {40, 6, 1, ShortReply::Then::moreShortOnes}, 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The pager's bytes 82 and 83 differ from the image only where a short reply
// to word address 40 ends: zeros there would pass for equal.
class HidrawWorkerVerifyTest : public HidrawWorkerTest {
protected:
    void startDiffering(ShortReply fault)
    {
        Image memory = pattern(9);
        memory[82] = 0x12;
        memory[83] = 0x34;
        start(memory, fault);
        Image image = memory;
        image[82] = image[83] = 0;
        setLibraryImage(image);
    }
};

TEST_F(HidrawWorkerVerifyTest, ShortReplyThenTheWholeOneFindsTheDifference)
{
    startDiffering({40, 6, 1, ShortReply::Then::whole});
    ASSERT_TRUE(programmer_->requestVerify());
    ASSERT_TRUE(waitFor([&] { return programmer_->takeVerifyCompletion(); }, 10s));
    EXPECT_FALSE(programmer_->takeSuccess());
    EXPECT_EQ(readsAtFaultAddress(), 1);
}

TEST_F(HidrawWorkerVerifyTest, OnlyShortRepliesNeverVerify)
{
    startDiffering({40, 6, -1, ShortReply::Then::nothing});
    ASSERT_TRUE(programmer_->requestVerify());
    // Stalled at address 40 and started again from 0: the short reply passed nothing.
    ASSERT_TRUE(waitFor([&] { return readsAtFaultAddress() >= 2; }, 10s));
    EXPECT_FALSE(programmer_->takeVerifyCompletion());
    EXPECT_FALSE(programmer_->takeSuccess());
    EXPECT_TRUE(programmer_->verifyPending());
}

}  // namespace
}  // namespace kestrix
