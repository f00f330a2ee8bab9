/*
 * Fetches the StringInput package from the system function app and hands it straight to the view,
 * whose result, null included, goes back unchanged.
 */
#include "screens/input/string_input_package.h"

#include "app/core/psu_table.h"
#include "app/functions/function_apps.h"
#include "app/functions/system_function_app.h"
#include "ui/views/ui_view.h"

CUIGroupData* LoadStringInputGroup(CUIView& view, unsigned short groupID, int clear) {
    CGFile* package = g_obSystemFunctionApp.GetMMFile_MainUI(PSU_STRING_INPUT, 1);
    return view.LoadUIResource(package, groupID, clear, 1, nullptr, 0);
}
