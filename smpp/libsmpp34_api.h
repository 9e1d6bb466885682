// Osmocom's libsmpp34, as smpp/ uses it: its C headers in one place, inside extern "C", since
// they declare their functions without it. Included by smpp/'s own .cpp files only: the
// headers define macros with short common names (Reserved, U32, ...) that no other file
// should see.
#pragma once

#include <cstdint>

extern "C" {
#include <smpp34.h>
#include <smpp34_structs.h>
// After the structures, which it names.
#include <smpp34_params.h>
}
