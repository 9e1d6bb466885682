// The Qt key sequence of an accelerator table's key.
#pragma once

#include <QKeySequence>

#include "framework/resources.h"

namespace framework::detail {

QKeySequence KeySequenceOf(const AcceleratorResource& key);

}  // namespace framework::detail
