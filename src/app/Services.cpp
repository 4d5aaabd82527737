#include "app/Services.h"

#include "platform/SystemMetrics.h"
#include "tools/AboutBox.h"

namespace xwd {

Services::Services() {
    // The document's error boxes sound the error cue while cues are on.
    document_.SetErrorCue([this] {
        if (sounds_.Mode > 0)
            sounds_.PlayErrorSound();
    });
}

Services::~Services() = default;

AboutBox &Services::About() {
    if (!about_)
        about_ = std::make_unique<AboutBox>(resources_);
    return *about_;
}

SmallCaptionStyle &Services::CaptionStyle() {
    if (!captionStyle_)
        captionStyle_ = std::make_unique<SmallCaptionStyle>();
    return *captionStyle_;
}

} // namespace xwd
