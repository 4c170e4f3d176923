-- Reasons for which customers return merchandise.
CREATE SEQUENCE kaldo_ven.sq_motivo_devolucao_venda START WITH 900000;

CREATE TABLE kaldo_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric NOT NULL,
  descricao varchar(100),
  ativo numeric DEFAULT 1,
  -- What a return of this reason does (set outside the register).
  gera_entrada_estoque numeric,
  efetua_abatimento_titulo numeric,
  codigo_baixa_devolucao numeric,
  deduzir_cota_venda numeric,
  gera_debito_comissao_agente numeric,
  instrucao_cobranca_com_envio numeric,
  instrucao_cobranca_sem_envio numeric,
  -- 1: a weight loss; 1: confirmed at the physical reception.
  quebra_peso numeric DEFAULT 0,
  confirmar_motivo numeric DEFAULT 1,
  id_setor_ocorrencia_devolucao numeric,
  CONSTRAINT motivo_devolucao_venda_pkey PRIMARY KEY (codigo_motivo_devolucao_venda)
);
