#pragma once

#include "platform/Ui.h"

namespace Tessaro::UI {

/// Opens the link of its object's label that is clicked.
class RichTextHyperlink final : public PointerTarget {
private:
    void OnPointerClick(const Pointer& pointer) override;
};
BOOST_DESCRIBE_STRUCT(RichTextHyperlink, (), ())

}  // namespace Tessaro::UI
