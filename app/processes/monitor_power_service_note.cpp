/*
 * Defines the single observer list that all CPowerServiceNote objects share.
 */
#include "app/processes/monitor_power_service_note.h"

CObjectPtrList<CPowerServiceNote> CPowerServiceNote::m_ServicePtrList;
