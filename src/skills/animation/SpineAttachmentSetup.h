#pragma once

#include "platform/Scene.h"

/// Dresses the skeleton of an effect when it starts, with configs as `TQSpineAnimator::SetupAttachments` takes them.
class SpineAttachmentSetup final : public Component {
public:
    std::vector<std::string> AttachmentConfigs;

    void SetupDefaultAttachment();

private:
    void OnStart() override { SetupDefaultAttachment(); }
};
BOOST_DESCRIBE_STRUCT(SpineAttachmentSetup, (), (AttachmentConfigs))
