#pragma once
// The row table of the slides (assets/Prefabs/Slide/SlideRows.json): which rows each slide lists, in
// order, with their names and pictures. Read once; a missing or malformed file is one log line and the
// slides stay empty.
//
//   { "mental": [ { "type": 0, "name": "Mental", "icon": "Slide/Icon_Mental.svg" } ],
//     "skills": [ { "type": 0, "name": "Meditation", "icon": "...", "unit": "sec" } ], "muscles": [...],
//     "jobs": [ { "type": 0, "icon": "JobImg/Image_Job01.svg" } ], "homes": [...], "vehicles": [...],
//     "shop": [...] }
// Job names come from the game's per-language job names, not from the table.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Prj::Slide {

class SlideRowTable {
public:
    struct Entry {
        int type = 0;
        std::string name;
        std::string nameKey;    // string-table key of the name shown; empty: `name` as it stands
        std::string icon;       // sprite path under assets/Sprites/
        std::string unit;       // caption after the value, may be empty
        std::string unitKey;    // string-table key of the caption shown; empty: `unit`
        std::string valueIcon;  // picture before the value, empty: the template's
        std::string iconBack;   // picture behind the icon, empty: the template's
    };

    static const std::vector<Entry>& Rows(std::string_view kind);
    // The row's name and caption in the language shown.
    static const std::string& Name(const Entry& e);
    static const std::string& Unit(const Entry& e);
    // The job's name in the language of GLOBAL::sLocale.
    static std::string_view JobName(int job);

    // Makes one row from `templatePath` under `parent`, named after the template and `type`
    // ("Row_Muscle_3"); its behaviour of type Row, or nullptr (the template is missing or carries no
    // such row: logged).
    template <class Row>
    static Row* MakeRow(engine::Node* parent, const std::string& templatePath, int type) {
        engine::Node* n = Instantiate(parent, templatePath, type);
        Row* row = n ? n->GetBehaviour<Row>() : nullptr;
        if (n && !row) NoRowBehaviour(templatePath);
        return row;
    }

private:
    static engine::Node* Instantiate(engine::Node* parent, const std::string& templatePath, int type);
    static void NoRowBehaviour(const std::string& templatePath);
};

}  // namespace Prj::Slide
