#pragma once
// The data of the process target a process runs on, as the type its starter gave it.
#include "host/process_core.h"

template <typename Data>
Data* TargetDataOf(const CBaseProcess& process) {
    const CProcessSeed* seed = process.GetSeed();
    const CProcessTarget* target = seed ? seed->GetTarget() : nullptr;
    return target ? static_cast<Data*>(target->GetData()) : nullptr;
}
