-- Audit log and user preferences.
CREATE TABLE kaldo.log_kaldo (
  usuario varchar(30),
  data timestamp(0),
  form varchar(100),
  action varchar(100),
  observacao varchar(4000),
  campo varchar(100),
  valor_anterior varchar(4000),
  valor_atual varchar(4000)
);
