-- Stands in for Oracle's ALL_TAB_COLUMNS: the columns the session may see,
-- owner, table and column in upper case as Oracle reports them.
CREATE VIEW kaldo.all_tab_columns AS
SELECT upper(c.table_schema)::varchar(128) owner, upper(c.table_name)::varchar(128) table_name,
       upper(c.column_name)::varchar(128) column_name
  FROM information_schema.columns c;
