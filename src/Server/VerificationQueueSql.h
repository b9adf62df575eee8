#pragma once

// The queue of replays waiting for a verifier, in the PostgreSQL database the servers share: an
// API server adds a replay and waits for its answer; a verifier takes the oldest unanswered one
// that no other verifier holds, and holds it (its row locked) until it has answered, so a
// verifier that dies mid-run leaves the replay to the next.
namespace Zarnith::Server::VerificationQueueSql
{
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS verifications (id BIGSERIAL PRIMARY KEY, replay TEXT NOT NULL, "
    "timeout_ms BIGINT NOT NULL, start_by TIMESTAMPTZ NOT NULL, answer TEXT)",
    "CREATE INDEX IF NOT EXISTS verifications_waiting ON verifications (id) WHERE answer IS NULL",
};
inline constexpr const char* kWaiting = "SELECT COUNT(*) FROM verifications WHERE answer IS NULL";
// $2: the verifier's time for it; $3: how long it may wait for one, in milliseconds.
inline constexpr const char* kAdd = "INSERT INTO verifications (replay, timeout_ms, start_by) "
                                    "VALUES ($1, $2, now() + $3 * interval '1 millisecond') RETURNING id";
// Wakes an idle verifier at once: a replay was added.
inline constexpr const char* kQueued = "NOTIFY verifications";
inline constexpr const char* kQueuedChannel = "verifications";
inline constexpr const char* kAnswerOf = "SELECT answer FROM verifications WHERE id = $1";
inline constexpr const char* kRemove = "DELETE FROM verifications WHERE id = $1";
inline constexpr const char* kTake =
    "SELECT id, replay, timeout_ms FROM verifications WHERE answer IS NULL AND start_by > now() ORDER BY id LIMIT 1 "
    "FOR UPDATE SKIP LOCKED";
inline constexpr const char* kAnswer = "UPDATE verifications SET answer = $2 WHERE id = $1";
// Tells the API servers, once the answer is committed, that the replay with id $1 has one.
inline constexpr const char* kAnswered = "SELECT pg_notify('verified', $1)";
inline constexpr const char* kAnsweredChannel = "verified";
// What nobody came back for (its server gave up or stopped while it waited).
inline constexpr const char* kForget = "DELETE FROM verifications WHERE start_by < now() - interval '10 minutes'";
} // namespace Zarnith::Server::VerificationQueueSql
