-- The commercial sections of a client, each with the price table it sells by.
CREATE TABLE kaldo_ven.secao_comercial_cliente (
  id_secao_comercial numeric NOT NULL,
  codigo_cliente numeric NOT NULL,
  sequencial_tabela_preco numeric,
  CONSTRAINT secao_comercial_cliente_pkey PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
