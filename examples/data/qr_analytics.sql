-- A small local database for the example host: the QR analytics chart
-- widget with its three states and its actions, the parameters of the
-- filter-values and date-range actions, and one chart message in each
-- state. The first chart stores its data and chart parameters; the others
-- start from the saved values or the defaults.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-qra', 'analytics_qr_code');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-qra', 'qr_analytics_chart');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('qra-s-1', 'w-qra', 'qr_analytics_chart', 'preview_no_analytics_filters'),
    ('qra-s-2', 'w-qra', 'qr_analytics_chart', 'preview_with_analytics_filters'),
    ('qra-s-3', 'w-qra', 'qr_analytics_chart', 'result_analytics');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('qra-a-date',    'update_qr_chart_date_range',    'f-qra'),
    ('qra-a-filters', 'get_filter_values',             'f-qra'),
    ('qra-a-preview', 'preview_qr_chart_with_filters', 'f-qra'),
    ('qra-a-publish', 'publish_qr_chart',              'f-qra'),
    ('qra-a-refresh', 'refresh_chart_data',            'f-qra'),
    ('qra-a-reveal',  'reveal_filter_values',          'f-qra'),
    ('qra-a-create',  'create_qr_chart',               'f-qra');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('qra-wa-1', 'w-qra', 'qra-a-date',    'CORE'),
    ('qra-wa-2', 'w-qra', 'qra-a-filters', 'CORE'),
    ('qra-wa-3', 'w-qra', 'qra-a-preview', 'CORE'),
    ('qra-wa-4', 'w-qra', 'qra-a-publish', 'CORE'),
    ('qra-wa-5', 'w-qra', 'qra-a-refresh', 'CORE'),
    ('qra-wa-6', 'w-qra', 'qra-a-reveal',  'CORE'),
    ('qra-wa-7', 'w-qra', 'qra-a-create',  'FOLLOW_UP');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('qra-t-1',  'preview_no_analytics_filters',   'qra-a-date',    'update_qr_chart_date_range',    'preview_no_analytics_filters'),
    ('qra-t-2',  'preview_no_analytics_filters',   'qra-a-filters', 'get_filter_values',             'preview_no_analytics_filters'),
    ('qra-t-3',  'preview_no_analytics_filters',   'qra-a-preview', 'preview_qr_chart_with_filters', 'preview_with_analytics_filters'),
    ('qra-t-4',  'preview_no_analytics_filters',   'qra-a-refresh', 'refresh_chart_data',            'preview_no_analytics_filters'),
    ('qra-t-5',  'preview_with_analytics_filters', 'qra-a-date',    'update_qr_chart_date_range',    'preview_with_analytics_filters'),
    ('qra-t-6',  'preview_with_analytics_filters', 'qra-a-filters', 'get_filter_values',             'preview_with_analytics_filters'),
    ('qra-t-7',  'preview_with_analytics_filters', 'qra-a-preview', 'preview_qr_chart_with_filters', 'preview_with_analytics_filters'),
    ('qra-t-8',  'preview_with_analytics_filters', 'qra-a-publish', 'publish_qr_chart',              'result_analytics'),
    ('qra-t-9',  'preview_with_analytics_filters', 'qra-a-refresh', 'refresh_chart_data',            'preview_with_analytics_filters'),
    ('qra-t-10', 'result_analytics',               'qra-a-date',    'update_qr_chart_date_range',    'result_analytics'),
    ('qra-t-11', 'result_analytics',               'qra-a-reveal',  'reveal_filter_values',          'result_analytics'),
    ('qra-t-12', 'result_analytics',               'qra-a-refresh', 'refresh_chart_data',            'result_analytics'),
    ('qra-t-13', 'result_analytics',               'qra-a-create',  'create_qr_chart',               'preview_no_analytics_filters');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, field_order) VALUES
    ('qra-p-code',    'filter_code',         'array',  NULL, 'QR code', 1),
    ('qra-p-country', 'filter_country_name', 'array',  NULL, 'Country', 2),
    ('qra-p-device',  'filter_device_type',  'array',  NULL, 'Device',  3),
    ('qra-p-start',   'start_date',          'date',   NULL, 'From',    1),
    ('qra-p-end',     'end_date',            'date',   NULL, 'To',      2),
    ('qra-p-gran',    'granularity',         'string', NULL, 'Period',  3);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('qra-ap-1', 'qra-a-filters', 'qra-p-code',    0, 1),
    ('qra-ap-2', 'qra-a-filters', 'qra-p-country', 1, 1),
    ('qra-ap-3', 'qra-a-filters', 'qra-p-device',  0, 1),
    ('qra-ap-4', 'qra-a-date',    'qra-p-start',   1, 1),
    ('qra-ap-5', 'qra-a-date',    'qra-p-end',     1, 1),
    ('qra-ap-6', 'qra-a-date',    'qra-p-gran',    0, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('qra-project-1', 'Scans', '2026-02-01T08:00:00Z', '2026-02-01T08:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('qra-thread-1', 'qra-project-1', '2026-02-01T08:00:00Z', '2026-02-01T08:00:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('analytics-message-1', 'qra-thread-1', 'qr_analytics_chart', 'w-qra', 'preview_no_analytics_filters',   '2026-02-02T09:00:00Z', '2026-02-02T09:00:00Z'),
    ('analytics-message-2', 'qra-thread-1', 'qr_analytics_chart', 'w-qra', 'preview_with_analytics_filters', '2026-02-03T09:00:00Z', '2026-02-03T09:00:00Z'),
    ('analytics-message-3', 'qra-thread-1', 'qr_analytics_chart', 'w-qra', 'result_analytics',               '2026-02-04T09:00:00Z', '2026-02-04T09:00:00Z');
INSERT INTO qr_code_analytics_messages (id, message_id, analytics_json) VALUES
    ('qra-1', 'analytics-message-1', '{"data":[{"date":"2026-02-01","scans":12},{"date":"2026-02-02","scans":8}],"date_range":{"start":"2026-02-01T00:00:00Z","end":"2026-02-02T23:59:59Z"},"granularity":"day","total_scans":20,"average_scans":10.0,"total_periods":2,"chart_parameters":{"granularity":"day","window_value":"2","window_unit":"days","start_date":"2026-02-01T00:00:00Z","end_date":"2026-02-02T23:59:59Z","timezone":"Europe/Paris"}}'),
    ('qra-2', 'analytics-message-2', NULL),
    ('qra-3', 'analytics-message-3', NULL);

-- The second chart's saved settings: a weekly chart filtered by two
-- countries.
INSERT INTO kiv_velk_core_parameters (id, key, type) VALUES
    ('qra-sp-gran',    'granularity',         'string'),
    ('qra-sp-country', 'filter_country_name', 'array');
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('qra-mp-1', 'analytics-message-2', 'qra-sp-gran',    'week'),
    ('qra-mp-2', 'analytics-message-2', 'qra-sp-country', '["FR","BE"]');
