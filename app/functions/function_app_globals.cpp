// The eight function apps, made in this one file so that their order is fixed.
#include "app/functions/core_function_app.h"
#include "app/functions/data_function_app.h"
#include "app/search/find_function_app.h"
#include "app/functions/function_apps.h"
#include "app/functions/map_function_app.h"
#include "app/functions/navi_function_app.h"
#include "app/functions/process_function_app.h"
#include "app/functions/scene_function_app.h"
#include "app/functions/system_function_app.h"

CCoreFunctionApp g_obCoreFunctionApp;
CDataFunctionApp g_obDataFunctionApp;
CFindFunctionApp g_obFindFunctionApp;
CMapFunctionApp g_obMapFunctionApp;
CNaviFunctionApp g_obNaviFunctionApp;
CProcessFunctionApp g_obProcessFunctionApp;
CSceneFunctionApp g_obSceneFunctionApp;
CSystemFunctionApp g_obSystemFunctionApp;
