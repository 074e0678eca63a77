# The layer check catches what it is for: in a fixture tree with one file per kind of fault and one
# that is fine, CheckLayers.cmake must fail and name every faulty file and no other. Run with
#   cmake -DWORK=<scratch dir> -P CheckLayersSelfTest.cmake
string(RANDOM LENGTH 10 tag)
set(dir ${WORK}/layers-fixture-${tag})
set(faulty
    "engine/scene/UsesGame.h|#include \"game/economy/GameMgr.h\""
    "engine/SdlInEngine.cpp|#include <SDL.h>"
    "engine/scene/UsesState.h|#include \"core/state/GLOBAL.h\""
    "services/ads/Draws.cpp|#include \"platform/render/Painter.h\""
    "core/state/UsesSave.h|  #  include \"core/save/DataMgr.h\""
    "game/ui/utils/UsesGame.h|#include \"game/economy/GameMgr.h\""
    "game/pvp/Box2dInGame.cpp|#include <box2d/box2d.h>"
    "services/share/StbInServices.cpp|#include <stb_image.h>"
    "stray/InNoLayer.h|#include <vector>")
file(WRITE ${dir}/src/engine/scene/Fine.h
     "#include <vector>\n#include \"core/log/Log.h\"\n#include \"engine/math/Geometry.h\"\n")
file(WRITE ${dir}/src/engine/physics/Fine.cpp "#include <box2d/box2d.h>\n#include \"core/image/Image.h\"\n")
file(WRITE ${dir}/src/game/pvp/Fine.cpp "#include \"services/sound/SoundMgr.h\"\n#include \"game/ui/utils/Utils.h\"\n")
file(WRITE ${dir}/src/engine/image/Fine.cpp "#include <stb_image.h>\n")
file(WRITE ${dir}/src/platform/render/Fine.cpp "#include <SDL.h>\n#include \"engine/Engine.h\"\n")
foreach(entry IN LISTS faulty)
  string(REGEX REPLACE "\\|.*" "" file "${entry}")
  string(REGEX REPLACE "^[^|]*\\|" "" line "${entry}")
  file(WRITE ${dir}/src/${file} "// a fixture\n${line}\n")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${dir} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${dir})
set(report "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with wrong-way includes:\n${report}")
endif()
foreach(entry IN LISTS faulty)
  string(REGEX REPLACE "\\|.*" "" file "${entry}")
  string(FIND "${report}" "${file}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check missed ${file}:\n${report}")
  endif()
endforeach()
if(report MATCHES "Fine\\.(h|cpp):")
  message(FATAL_ERROR "the check blamed a file whose includes go down:\n${report}")
endif()
message("include layer check: caught every wrong-way include of the fixture and nothing else")
