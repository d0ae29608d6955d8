-- The rows the Homework helper widget state homework_helper_with_content needs beyond
-- docs/schema/homework_helper.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/homework_helper.sql
--   sqlite3 local.db < docs/schema/homework_helper.homework_helper_with_content.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-hh-image`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The widget requires four CORE actions, each one: homework_helper_select_method,
-- homework_helper_select_style, homework_helper_select_subject (each with its choice parameter:
-- selected_method, selected_style, selected_subject) and homework_helper_solve. Select method's
-- feature action is the schema script's FOLLOW_UP action of the result states, so it gains a
-- CORE row too. The message must hold the image_file_id parameter (the problem's photo).

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-hh-image', 'thread-1', 'homework_helper', 'w-hh', 'homework_helper_with_content', '2026-03-01T09:07:00Z', '2026-03-01T09:07:00Z');

INSERT INTO kiv_velk_core_message_parameters (message_id, parameter_id, parameter_value) VALUES
    ('message-hh-image', 'p-image', 'file-problem-2');

INSERT INTO kiv_velk_core_widget_states (widget_id, state_key) VALUES
    ('w-hh', 'homework_helper_with_content');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, icon_file_id) VALUES
    ('p-style', 'selected_style', 'array', 'auto', 'Style', NULL, 1, NULL),
    ('p-style-auto', 'auto', 'option', NULL, 'Let the helper choose', 'p-style', 1, NULL),
    ('p-subject-math', 'math', 'option', NULL, 'Mathematics', 'p-subject', 1, NULL);

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-style', 'homework_helper_select_style', 'f-hh'),
    ('a-subject', 'homework_helper_select_subject', 'f-hh'),
    ('a-solve', 'homework_helper_solve', 'f-hh');

INSERT INTO kiv_velk_core_action_parameters (feature_action_id, parameter_id, is_required, is_active) VALUES
    ('a-style', 'p-style', 0, 1),
    ('a-subject', 'p-subject', 0, 1);

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-hh', 'a-method2', 'CORE'),
    ('w-hh', 'a-style', 'CORE'),
    ('w-hh', 'a-subject', 'CORE'),
    ('w-hh', 'a-solve', 'CORE');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('homework_helper_with_content', 'a-method2'),
    ('homework_helper_with_content', 'a-style'),
    ('homework_helper_with_content', 'a-subject'),
    ('homework_helper_with_content', 'a-solve');
