/*
 * Takes any file starting with "#define" as XBM and always hands it to Qt's "xbm" reader.
 */
#include "images/formats/xbm_format.h"

namespace images {

constinit const PictureFormat kXbmFormat = {
    .kind = {"an XBM picture"},
    .recognises = [](const FileStart& file) { return StartsWith(file.bytes, "#define"); },
    .read = [](const FileStart&) { return FormatReading::DecodeWithQt("xbm"); }};

}  // namespace images
