#pragma once

// The queue of replays waiting for a verifier, in the PostgreSQL database the servers share: an
// API server adds a replay and waits for its answer; a verifier takes the oldest unanswered one
// that no other verifier holds, and holds it (its row locked) until it has answered, so a
// verifier that dies mid-run leaves the replay to the next.
namespace Zarnith::Server::VerificationQueueSql
{
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS verifications (id BIGSERIAL PRIMARY KEY, replay TEXT NOT NULL, answer TEXT, "
    "queued TIMESTAMPTZ NOT NULL DEFAULT now())",
    "CREATE INDEX IF NOT EXISTS verifications_waiting ON verifications (id) WHERE answer IS NULL",
};
inline constexpr const char* kWaiting = "SELECT COUNT(*) FROM verifications WHERE answer IS NULL";
inline constexpr const char* kAdd = "INSERT INTO verifications (replay) VALUES ($1) RETURNING id";
inline constexpr const char* kAnswerOf = "SELECT answer FROM verifications WHERE id = $1";
inline constexpr const char* kRemove = "DELETE FROM verifications WHERE id = $1";
inline constexpr const char* kTake =
    "SELECT id, replay FROM verifications WHERE answer IS NULL ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED";
inline constexpr const char* kAnswer = "UPDATE verifications SET answer = $2 WHERE id = $1";
// Answers nobody came back for (their server stopped while it waited).
inline constexpr const char* kForget = "DELETE FROM verifications WHERE answer IS NOT NULL AND queued < now() - interval '10 minutes'";
} // namespace Zarnith::Server::VerificationQueueSql
