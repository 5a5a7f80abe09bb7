/*
 * Passes the object and its list of configs on to the animator's shared attachment setup.
 */
#include "skills/animation/SpineAttachmentSetup.h"

#include "skills/animation/TQSpineAnimator.h"

REGISTER_COMPONENT(SpineAttachmentSetup)

void SpineAttachmentSetup::SetupDefaultAttachment() {
    Tessaro::Anim::TQSpineAnimator::SetupAttachments(Object(), AttachmentConfigs);
}
