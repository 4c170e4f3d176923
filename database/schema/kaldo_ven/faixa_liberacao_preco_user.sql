-- The permission bands of each database user. A right: only the
-- administration role writes them.
CREATE TABLE kaldo_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco numeric NOT NULL,
  usuario varchar(30) NOT NULL,
  CONSTRAINT faixa_liberacao_preco_user_pkey PRIMARY KEY (id_faixa_liberacao_preco, usuario),
  CONSTRAINT faixa_liberacao_preco_user_faixa FOREIGN KEY (id_faixa_liberacao_preco)
    REFERENCES kaldo_ven.faixa_liberacao_preco (id_faixa_liberacao_preco)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON kaldo_ven.faixa_liberacao_preco_user FROM kaldo_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON kaldo_ven.faixa_liberacao_preco_user TO kaldo_administrador;
