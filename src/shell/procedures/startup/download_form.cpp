/*
 * Closes the remembered form only if the given manager still has it, and forgets the id either
 * way.
 */
#include "shell/procedures/startup/download_form.h"

#include "framework/ui/ui_manager.h"

namespace Ombrel {

void DownloadForm::Close(fw::UIComponent* ui) {
  if (downloadFormId && ui && ui->HasUIForm(*downloadFormId)) ui->CloseUIForm(*downloadFormId);
  downloadFormId.reset();
}

}  // namespace Ombrel
