/*
 * Installs the local services while this object lives and, once Attach has run, steps them at each
 * FrameEnded of the canvas.
 */
#include "platform/sdk/StandIns.h"

#include "platform/Device.h"
#include "platform/Window.h"

namespace Sdk {

StandIns::StandIns(bool isReproducible)
    : mCourier(isReproducible),
      mLog(Device::DataFolder()),
      Notices(!isReproducible, isReproducible ? nullptr : &Window::RequestRestore) {
    Install(&mServices);
}

StandIns::~StandIns() {
    Install(nullptr);
}

void StandIns::Attach() {
    const Handle<ServiceCanvas> canvas = Prefab("Services/Canvas").Instantiate()->Get<ServiceCanvas>();
    canvas->FrameEnded.Subscribe(this, &StandIns::EndFrame);
    Ads.Canvas = canvas;
    Purchases.Canvas = canvas;
}

void StandIns::EndFrame() {
    Ads.EndFrame();
    Cloud.EndFrame();
    // The courier goes last, so that jobs the others send in their EndFrame still leave this
    // frame.
    mCourier.EndFrame();
}

}  // namespace Sdk
