#pragma once

#include "atoms/Atom.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nodalux {

// Self-consistent atoms for the windows: each is solved once, off the event thread, and
// kept for the rest of the run. A solve reports back on the event thread through solved().
class AtomCache : public QObject {
    Q_OBJECT

public:
    using Solver = std::function<AtomResult(int Z, const std::vector<Subshell>& configuration)>;

    // solver does the work on a pool thread; solveAtom where empty.
    explicit AtomCache(Solver solver = {}, QObject* parent = nullptr);
    ~AtomCache() override;

    // The finished result for atom Z in this configuration, or null while it is being
    // solved or was never asked for. A finished result may have failed: see its status.
    std::shared_ptr<const AtomResult> result(int Z,
                                             const std::vector<Subshell>& configuration) const;
    bool solving(int Z, const std::vector<Subshell>& configuration) const;
    // Starts solving unless it is solved or being solved already.
    void request(int Z, const std::vector<Subshell>& configuration);

signals:
    void solved(int Z);

private:
    using Key = std::string;
    static Key keyOf(int Z, const std::vector<Subshell>& configuration);

    Solver m_solver;
    std::map<Key, std::shared_ptr<const AtomResult>> m_results;
    std::set<Key> m_solving;
};

} // namespace nodalux
