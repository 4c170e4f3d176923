-- Permission bands of the price releases: TIPO_FAIXA "V" bounds amounts of
-- discount on the unit price, any other type percentages of the table price.
-- A right: only the administration role writes them.
CREATE TABLE kaldo_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco numeric NOT NULL,
  percentual_minimo numeric,
  percentual_maximo numeric,
  tipo_faixa varchar(1),
  CONSTRAINT faixa_liberacao_preco_pkey PRIMARY KEY (id_faixa_liberacao_preco)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_ven.faixa_liberacao_preco FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.faixa_liberacao_preco TO kaldo_administrador;
