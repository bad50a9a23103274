// The settings record a tabbed editor window edits: the Q6 or the Q7 record.
//
// The two layouts agree below offset 354 and differ after it, so a page reaches
// the fields by name through visit(), which hands it the record of its family.
#pragma once

#include <kestrix/records.h>

#include <cstdint>

enum class TabbedFamily { Q6, Q7 };

class TabbedRecord {
public:
    explicit TabbedRecord(kestrix::Q6Record& record) : family_(TabbedFamily::Q6), q6_(&record) {}
    explicit TabbedRecord(kestrix::Q7Record& record) : family_(TabbedFamily::Q7), q7_(&record) {}

    TabbedFamily family() const { return family_; }

    // Calls f with the record of the family (kestrix::Q6Record& or kestrix::Q7Record&).
    template <class F>
    decltype(auto) visit(F&& f) const
    {
        if (family_ == TabbedFamily::Q6)
            return f(*q6_);
        return f(*q7_);
    }

    // The fields both layouts hold at the same place.
    kestrix::CapcodeEntry& capcode(int row) const
    {
        return visit([row](auto& r) -> kestrix::CapcodeEntry& { return r.capcodes[row]; });
    }

    void* data() const { return family_ == TabbedFamily::Q6 ? static_cast<void*>(q6_) : static_cast<void*>(q7_); }
    int32_t length() const
    {
        return family_ == TabbedFamily::Q6 ? int32_t{sizeof(kestrix::Q6Record)} : int32_t{sizeof(kestrix::Q7Record)};
    }

private:
    TabbedFamily family_;
    kestrix::Q6Record* q6_ = nullptr;
    kestrix::Q7Record* q7_ = nullptr;
};
