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
}

void DataMgrHost::Start() {
    // Kept from Start: moving a node out of the scene while the scene wakes skips the node after it.
    if (owned_) engine().DontDestroyOnLoad(node());
}

void DataMgrHost::OnDestroy() {
    owned_.reset();
}

}  // namespace Prj::Manager
