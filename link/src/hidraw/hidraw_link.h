// The report transport on a Linux hidraw device.
#ifndef KESTRIX_HIDRAW_LINK_H
#define KESTRIX_HIDRAW_LINK_H

#include "hid_link.h"
#include "report_descriptor.h"
#include "unique_fd.h"

namespace kestrix {

class HidrawLink final : public HidLink {
public:
    bool open(std::string_view path) override;
    void close() override;
    int readDescriptor() const override { return device_.get(); }
    bool readReport(std::span<uint8_t> buffer) override;
    ReadOutcome finishRead() override;
    bool writeReport(std::span<const uint8_t> buffer) override;
    bool writeResult() const override { return lastWriteOk_; }

    // Takes over an opened device with known report lengths.
    void adopt(UniqueFd device, ReportLengths lengths);

private:
    // Short input reports since the last trace line, in input report bytes.
    struct ShortReports {
        uint32_t count = 0;
        uint32_t shortest = 0;
        uint32_t longest = 0;
    };

    // Writes one line for the short reports counted so far, if any.
    void traceShortReports();

    UniqueFd device_;
    ReportLengths caps_{};
    std::span<uint8_t> readBuffer_;
    bool readStarted_ = false;
    bool lastWriteOk_ = true;
    uint32_t bytesRead_ = 0;
    uint32_t bytesWritten_ = 0;
    ShortReports shortReports_;
    // The last command written has had its trace line (its whole reply came).
    bool commandTraced_ = true;
};

}  // namespace kestrix

#endif
