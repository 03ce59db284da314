/*
 * Memoises atom solves under a string key built from Z and the configuration. request runs the
 * solver on the global thread pool and posts the result back to the application object's thread.
 * There the key moves from the in-progress set to the results and solved(Z) is emitted. The
 * in-progress set is what keeps a second request from starting a duplicate solve.
 */
#include "windows/AtomCache.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace nodalux {

AtomCache::AtomCache(Solver solver, QObject* parent)
    : QObject(parent), m_solver(std::move(solver)) {
    if (!m_solver) {
        // An empty solver is replaced by solveAtom with default options, so m_solver is always
        // callable.
        m_solver = [](int Z, const std::vector<Subshell>& configuration) {
            return solveAtom(Z, configuration, AtomOptions{});
        };
    }
}

AtomCache::~AtomCache() = default;

AtomCache::Key AtomCache::keyOf(int Z, const std::vector<Subshell>& configuration) {
    // Z=3 with subshells (1,0,2) and (2,0,1) gives "3 1,0,2 2,0,1"; the same subshells in another
    // order make another key.
    std::string key = std::to_string(Z);
    for (const Subshell& s : configuration) {
        key += ' ' + std::to_string(s.n) + ',' + std::to_string(s.l) + ',' +
               std::to_string(s.electrons);
    }
    return key;
}

std::shared_ptr<const AtomResult>
AtomCache::result(int Z, const std::vector<Subshell>& configuration) const {
    const auto found = m_results.find(keyOf(Z, configuration));
    return found == m_results.end() ? nullptr : found->second;
}

bool AtomCache::solving(int Z, const std::vector<Subshell>& configuration) const {
    return m_solving.count(keyOf(Z, configuration)) > 0;
}

void AtomCache::request(int Z, const std::vector<Subshell>& configuration) {
    const Key key = keyOf(Z, configuration);
    // A repeated request does nothing, and a finished result that failed stays cached and is not
    // solved again.
    if (m_results.count(key) > 0 || m_solving.count(key) > 0) {
        return;
    }
    m_solving.insert(key);
    // The QPointer lets the posted lambda find out whether the cache was deleted while the solve
    // ran.
    QPointer<AtomCache> self(this);
    // The solver and the configuration are copied into the task, so the pool thread never reads
    // the cache's members.
    const Solver solver = m_solver;
    QThreadPool::globalInstance()->start([self, solver, Z, configuration, key] {
        auto result = std::make_shared<const AtomResult>(solver(Z, configuration));
        // Back on the event thread; a cache gone meanwhile takes nothing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, result, key, Z] {
                if (!self) {
                    return;
                }
                // Both containers are updated before the signal, so a slot calling result() sees
                // the atom and solving() reports false.
                self->m_solving.erase(key);
                self->m_results[key] = result;
                emit self->solved(Z);
            },
            Qt::QueuedConnection);
    });
}

} // namespace nodalux
