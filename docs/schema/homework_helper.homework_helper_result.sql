-- The rows the Homework helper widget state homework_helper_result needs beyond
-- docs/schema/homework_helper.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/homework_helper.sql
--   sqlite3 local.db < docs/schema/homework_helper.homework_helper_result.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-hh-solved`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The result's widget requires the CORE action homework_helper_get_steps, the schema script's,
-- here a transition of this state too. Its FOLLOW_UP actions may be left out as a whole; where
-- the state has one, the set requires homework_helper_new_problem (homework_helper_select_method
-- is optional in it). The message must hold the image_file_id parameter; a solution_json
-- parameter would be the solution shown (an empty solution without it).

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-hh-solved', 'thread-1', 'homework_helper', 'w-hh', 'homework_helper_result', '2026-03-01T09:08:00Z', '2026-03-01T09:08:00Z');

INSERT INTO kiv_velk_core_message_parameters (message_id, parameter_id, parameter_value) VALUES
    ('message-hh-solved', 'p-image', 'file-problem-3');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-hh', 'homework_helper_result');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('homework_helper_result', 'a-steps');
