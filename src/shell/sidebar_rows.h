#pragma once
// The rows of the sidebar, top to bottom: headings, the "Ferramentas" toggle and the entries,
// each entry with its label, icon, hint, trailing element, looks and the route of its click.

#include "course/stage.h"
#include "online/ranking_row.h"
#include "state/progress_record.h"
#include "state/route_store.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ritmora::shell {

enum class SidebarRowKind {
    Heading,     // a plain caption
    ToolsToggle, // "Ferramentas": opens or closes the tools group
    Entry,
};

enum class SidebarIcon {
    Trophy,
    Map,
    Check,
    Lock,
    Medal,
    Sparkle,
    Pulse,
    Ear,
    TelegraphKey,
    Antenna,
    Book,
    BarChart,
    Gear,
    Gauge,
    Info,
    StageNumber, // the stage's number in a monospaced face, in `iconText`
};

enum class SidebarTrailing {
    None,
    Ring,  // a mini progress ring filled to `ringFraction`
    Check, // "✓"
};

struct SidebarRow {
    SidebarRowKind kind = SidebarRowKind::Entry;
    std::string label;

    bool open = false; // the toggle: the group is open (chevron down) or closed (chevron right)

    // Entries only.
    SidebarIcon icon = SidebarIcon::Map;
    std::string iconText; // the stage number with SidebarIcon::StageNumber
    std::string hint;     // the second line; empty when there is none
    SidebarTrailing trailing = SidebarTrailing::None;
    double ringFraction = 0; // 0 to 1, unrounded
    bool featured = false;   // drawn highlighted whatever the route (the ranking)
    bool active = false;
    bool locked = false; // a look only: the click still runs `target` when there is one
    std::optional<state::Route> target; // none: a click does nothing

    friend bool operator==(const SidebarRow&, const SidebarRow&) = default;
};

struct SidebarInput {
    const std::vector<course::Stage>& stages; // the course stage list, without the bonus stage
    const course::Stage& bonus;
    const state::ProgressRecord& progress;
    std::span<const online::RankingRow> ranking; // the cached rows
    const state::Route& route;                   // the current route, as stored
    bool unlockAll = false;
    bool examUnlocked = false;
    bool hasCertificate = false; // the exam record holds a certificate
    bool isAdministrator = false;
    bool toolsOpen = false; // `toolsGroupOpen`; a closed group lists none of its entries
};

std::vector<SidebarRow> sidebarRows(const SidebarInput& input);

// "{pos}º de {count}" from the row flagged as this installation's, else "Classificação geral".
std::string rankingHint(std::span<const online::RankingRow> rows);

} // namespace ritmora::shell
