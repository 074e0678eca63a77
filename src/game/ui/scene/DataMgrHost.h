#pragma once
// Makes the save store of the process when the first scene wakes: a DataMgr on "save.db" in the data
// directory, kept (with this object) until the program ends. When the program has made one already
// (DataMgr::Inst is set), that one is used and this does nothing.
//
// Template entry: { "class": "DataMgrHost" }  (before the start-up manager's Start, which loads)
#include <memory>

#include "engine/scene/Behaviour.h"

namespace Quellin::Manager {
class DataMgr;
}

namespace Prj::Manager {

class DataMgrHost : public engine::Behaviour {
public:
    static constexpr const char* SAVE_FILE = "save.db";

    DataMgrHost();
    ~DataMgrHost() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Quellin::Manager::DataMgr> owned_;
};

}  // namespace Prj::Manager
