#pragma once
// The function apps: stateless objects through which screens and processes act on the core data.
// Each is one global, made by one static initialiser in the order below; what each does lives in
// its own header.
class CCoreFunctionApp;
class CDataFunctionApp;
class CFindFunctionApp;
class CMapFunctionApp;
class CNaviFunctionApp;
class CProcessFunctionApp;
class CSceneFunctionApp;
class CSystemFunctionApp;

extern CCoreFunctionApp g_obCoreFunctionApp;
extern CDataFunctionApp g_obDataFunctionApp;
extern CFindFunctionApp g_obFindFunctionApp;
extern CMapFunctionApp g_obMapFunctionApp;
extern CNaviFunctionApp g_obNaviFunctionApp;
extern CProcessFunctionApp g_obProcessFunctionApp;
extern CSceneFunctionApp g_obSceneFunctionApp;
extern CSystemFunctionApp g_obSystemFunctionApp;
