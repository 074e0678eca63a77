#include "game/ui/scene/DataMgrHost.h"

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "engine/Engine.h"
#include "engine/files/DataDir.h"

namespace Prj::Manager {

using Quellin::Manager::DataMgr;

DataMgrHost::DataMgrHost() = default;
DataMgrHost::~DataMgrHost() = default;

void DataMgrHost::Awake() {
    if (DataMgr::Inst) return;  // the program's store
    // Ensure logs its own line when the directory cannot be made; the store then reports its failures.
    engine::DataDir::Ensure();
    owned_ = std::make_unique<DataMgr>(engine::DataDir::File(SAVE_FILE).string());
    engine().DontDestroyOnLoad(node());
}

void DataMgrHost::OnDestroy() {
    owned_.reset();
}

}  // namespace Prj::Manager
