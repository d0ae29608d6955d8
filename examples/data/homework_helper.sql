-- A small local database for the example host: the homework helper widget
-- with its four states and actions, the inputs of the choice and step
-- actions, and two messages: one with an uploaded problem image, one with a
-- worked solution.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-hh', 'homework_helper');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-hh', 'homework_helper');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-hh', 'homework_helper', 'homework_helper_no_content'),
    ('s-2', 'w-hh', 'homework_helper', 'homework_helper_with_content'),
    ('s-3', 'w-hh', 'homework_helper', 'homework_helper_result'),
    ('s-4', 'w-hh', 'homework_helper', 'homework_helper_result_steps');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-upload',  'homework_helper_upload_image',   'f-hh'),
    ('a-method',  'homework_helper_select_method',  'f-hh'),
    ('a-method2', 'homework_helper_select_method',  'f-hh'),
    ('a-style',   'homework_helper_select_style',   'f-hh'),
    ('a-subject', 'homework_helper_select_subject', 'f-hh'),
    ('a-solve',   'homework_helper_solve',          'f-hh'),
    ('a-steps',   'homework_helper_get_steps',      'f-hh'),
    ('a-explain', 'homework_helper_explain_step',   'f-hh'),
    ('a-new',     'homework_helper_new_problem',    'f-hh');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1', 'w-hh', 'a-upload',  'CORE'),
    ('wa-2', 'w-hh', 'a-method',  'CORE'),
    ('wa-3', 'w-hh', 'a-method2', 'FOLLOW_UP'),
    ('wa-4', 'w-hh', 'a-style',   'CORE'),
    ('wa-5', 'w-hh', 'a-subject', 'CORE'),
    ('wa-6', 'w-hh', 'a-solve',   'CORE'),
    ('wa-7', 'w-hh', 'a-steps',   'CORE'),
    ('wa-8', 'w-hh', 'a-explain', 'CORE'),
    ('wa-9', 'w-hh', 'a-new',     'FOLLOW_UP');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1',  'homework_helper_no_content',   'a-upload',  'homework_helper_upload_image',   'homework_helper_with_content'),
    ('t-2',  'homework_helper_with_content', 'a-method',  'homework_helper_select_method',  'homework_helper_with_content'),
    ('t-3',  'homework_helper_with_content', 'a-style',   'homework_helper_select_style',   'homework_helper_with_content'),
    ('t-4',  'homework_helper_with_content', 'a-subject', 'homework_helper_select_subject', 'homework_helper_with_content'),
    ('t-5',  'homework_helper_with_content', 'a-solve',   'homework_helper_solve',          'homework_helper_result'),
    ('t-6',  'homework_helper_result',       'a-steps',   'homework_helper_get_steps',      'homework_helper_result_steps'),
    ('t-7',  'homework_helper_result',       'a-method2', 'homework_helper_select_method',  'homework_helper_result'),
    ('t-8',  'homework_helper_result',       'a-new',     'homework_helper_new_problem',    'homework_helper_no_content'),
    ('t-9',  'homework_helper_result_steps', 'a-steps',   'homework_helper_get_steps',      'homework_helper_result_steps'),
    ('t-10', 'homework_helper_result_steps', 'a-explain', 'homework_helper_explain_step',   'homework_helper_result_steps'),
    ('t-11', 'homework_helper_result_steps', 'a-method2', 'homework_helper_select_method',  'homework_helper_result'),
    ('t-12', 'homework_helper_result_steps', 'a-new',     'homework_helper_new_problem',    'homework_helper_no_content');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order) VALUES
    ('p-image',       'image_file_id',    'string', NULL,   'Photo of the problem', NULL,        1),
    ('p-method',      'selected_method',  'array',  'auto', 'Method',               NULL,        1),
    ('p-method-auto', 'auto',             'option', NULL,   'Let the helper choose', 'p-method', 1),
    ('p-method-alg',  'algebraic',        'option', NULL,   'Algebraic',            'p-method',  2),
    ('p-style',       'selected_style',   'array',  NULL,   'Level',                NULL,        1),
    ('p-style-high',  'high_school',      'option', NULL,   'High school',          'p-style',   1),
    ('p-style-uni',   'university',       'option', NULL,   'University',           'p-style',   2),
    ('p-subject',     'selected_subject', 'array',  NULL,   'Subject',              NULL,        1),
    ('p-subject-math','math',             'option', NULL,   'Maths',                'p-subject', 1),
    ('p-step',        'step_index',       'number', '1',    'Step to explain',      NULL,        1),
    ('p-solution',    'solution_json',    'string', NULL,   NULL,                   NULL,        NULL),
    ('p-steps',       'solution_steps',   'string', NULL,   NULL,                   NULL,        NULL);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-upload',  'p-image',   1, 1),
    ('ap-2', 'a-method',  'p-method',  0, 1),
    ('ap-3', 'a-method2', 'p-method',  0, 1),
    ('ap-4', 'a-style',   'p-style',   0, 1),
    ('ap-5', 'a-subject', 'p-subject', 0, 1),
    ('ap-6', 'a-explain', 'p-step',    1, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('project-1', 'Homework', '2026-03-01T09:00:00Z', '2026-03-01T09:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-03-01T09:00:00Z', '2026-03-01T09:05:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-1', 'thread-1', 'homework_helper', 'w-hh', 'homework_helper_with_content', '2026-03-01T09:01:00Z', '2026-03-01T09:02:00Z'),
    ('message-2', 'thread-1', 'homework_helper', 'w-hh', 'homework_helper_result_steps', '2026-03-01T09:03:00Z', '2026-03-01T09:04:00Z');
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('mp-1', 'message-1', 'p-image',    'file-problem-1'),
    ('mp-2', 'message-1', 'p-style',    'high_school'),
    ('mp-3', 'message-2', 'p-image',    'file-problem-1'),
    ('mp-4', 'message-2', 'p-subject',  'math'),
    ('mp-5', 'message-2', 'p-solution', '{"problem":{"title":"Solve 2x + 1 = 7","description":"Find x."},"answer":{"title":"x = 3","description":"Subtract 1, then divide by 2."}}'),
    ('mp-6', 'message-2', 'p-steps',    '[{"step_index":1,"title":"Subtract 1","summary":"2x = 6"},{"step_index":2,"title":"Divide by 2","summary":"x = 3"}]');
