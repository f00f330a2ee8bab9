// The eight function apps, made in this one file so that their order is fixed.
#include "app/core_function_app.h"
#include "app/data_function_app.h"
#include "app/find_function_app.h"
#include "app/function_apps.h"
#include "app/map_function_app.h"
#include "app/navi_function_app.h"
#include "app/process_function_app.h"
#include "app/scene_function_app.h"
#include "app/system_function_app.h"

CCoreFunctionApp g_obCoreFunctionApp;
CDataFunctionApp g_obDataFunctionApp;
CFindFunctionApp g_obFindFunctionApp;
CMapFunctionApp g_obMapFunctionApp;
CNaviFunctionApp g_obNaviFunctionApp;
CProcessFunctionApp g_obProcessFunctionApp;
CSceneFunctionApp g_obSceneFunctionApp;
CSystemFunctionApp g_obSystemFunctionApp;
