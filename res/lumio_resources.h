// The program's resources: the main window's menu bar and keys, the string table, the About
// box's template and the icon, as the framework reads them.
#pragma once

#include "framework/resources.h"

const ResourceTable& LumioResources();
