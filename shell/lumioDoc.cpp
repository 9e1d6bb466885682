/*
 * Sends both save commands to the backup-database save and turns a document open into a picture
 * import, through the shared program state and shell user interface.
 */
#include "shell/lumioDoc.h"

#include "images/import_picture_file.h"
#include "logo/backup_database.h"
#include "res/resource.h"
#include "shell/program_state.h"
#include "shell/shell_user_interface.h"

const CommandMap CLumioDoc::kCommandMap{&CCmdTarget::kCommandMap,
                                        {
                                            OnCommand<&CLumioDoc::OnSaveDatabase>(ID_DATABASE_SAVE),
                                            OnCommand<&CLumioDoc::OnSaveDatabase>(ID_FILE_SAVE),
                                        }};

const CommandMap& CLumioDoc::GetCommandMap() const {
  return kCommandMap;
}

bool CLumioDoc::OnNewDocument() {
  return CDocument::OnNewDocument();
}

bool CLumioDoc::OnOpenDocument(const std::string& path) {
  if (!CDocument::OnOpenDocument(path)) {
    return false;
  }
  // The file is imported only when the base open succeeds, and whatever TellImportOutcome returns
  // becomes the open's result.
  return logo::TellImportOutcome(images::ImportPictureFile(path, Program().store, ShellUi()), path,
                                 ShellUi());
}

void CLumioDoc::Serialize(CArchive&) {}

void CLumioDoc::OnSaveDatabase() {
  logo::SaveDatabase(Program().database, Program().store, ShellUi());
}
