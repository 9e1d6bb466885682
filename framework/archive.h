// CArchive: what a document's Serialize is given. The documents of this program transfer
// nothing (the shell imports its files in OnOpenDocument), so the archive carries nothing.
#pragma once

class CArchive {};
