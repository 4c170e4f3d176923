-- The routing service's planned routes brought back: one record per route
-- (its load list points at it), the orders linked to it and the plates the
-- fleet register did not know.
CREATE SEQUENCE kaldo_ven.sq_retorno_roteirizador;
CREATE SEQUENCE kaldo_ven.sq_retorno_roteirizador_pedido;
CREATE SEQUENCE kaldo_ven.sq_retorno_roteirizador_incon;

CREATE TABLE kaldo_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric NOT NULL,
  codigo_empresa numeric,
  data_importacao timestamp(0),
  nome_arquivo varchar(100),
  situacao varchar(1),
  CONSTRAINT retorno_roteirizador_pkey PRIMARY KEY (id_retorno_roteirizador)
);

CREATE TABLE kaldo_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric NOT NULL,
  id_retorno_roteirizador numeric,
  codigo_empresa numeric,
  placa varchar(20),
  ordem_carregamento numeric,
  sequencial_pedido numeric,
  CONSTRAINT retorno_roteirizador_pedido_pkey PRIMARY KEY (id_retorno_roteirizador_pedido)
);
CREATE INDEX retorno_roteirizador_pedido_retorno ON kaldo_ven.retorno_roteirizador_pedido USING btree (id_retorno_roteirizador);

CREATE TABLE kaldo_ven.retorno_roteirizador_inconsis (
  id_inconsistencia numeric NOT NULL,
  sequencial_romaneio numeric,
  descricao_inconsistencia varchar(200),
  codigo_empresa numeric,
  data_importacao timestamp(0),
  sequencial_pedido numeric,
  placa varchar(20),
  CONSTRAINT retorno_roteirizador_inconsis_pkey PRIMARY KEY (id_inconsistencia)
);
